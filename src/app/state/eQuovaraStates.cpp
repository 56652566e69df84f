/*
 * Gets a state's name from Qt's meta-object data, so 3 gives "Login" and a value without a key
 * gives a null string.
 */
#include "app/state/eQuovaraStates.h"

#include <QMetaEnum>

QString states::NameOf(eQuovaraStates state) {
    return QMetaEnum::fromType<eQuovaraStates>().valueToKey(static_cast<int>(state));
}

#include "moc_eQuovaraStates.cpp"
