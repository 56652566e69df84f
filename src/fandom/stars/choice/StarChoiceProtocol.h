#pragma once

#include <QString>

class ResponseListenerContainer;

namespace stars {

void SendSearchTag(const QString& word);
// Sends the pick of either star list. Outside sign-up it also closes the list; in sign-up the reply does.
void PickStar(int index, const QString& name);

void DoInitListener_STAR_CHOICE(ResponseListenerContainer& listeners);

}  // namespace stars
