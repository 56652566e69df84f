/*
 * Collects the birth date for sign-up and holds back users below limitAge. Both callbacks of the
 * picker end in TakeDate, which shows the date and stores it in SignUpManager; Continue then
 * checks the age and has SignUpManager send it.
 */
#include "world/signup/birthday/UIEnterBirthday.h"

#include "app/analytics/Analytics.h"
#include "app/util/DeviceHelpers.h"
#include "engine/Clock.h"
#include "world/signup/birthday/DatePicker.h"
#include "world/signup/flow/SignUpManager.h"

void UIEnterBirthday::Init() { today = engine::Clock::Get().Today(); }

void UIEnterBirthday::OnDatePicker() {
    if (engine::IsAlive(findChild<DatePicker*>())) return;
    const auto take = [this](QDate date) { TakeDate(date); };
    DatePicker::Open(*this, engine::Clock::Get().Today(), take, take);
}

// A birth date is personal: it is shown and sent, and never logged.
void UIEnterBirthday::TakeDate(QDate date) {
    pickedDate = date;
    txtLog = date.toString(u"MMMM dd yyyy");
    SignUpManager::Instance()->birthday = date.toString(u"yyyyMMdd");
}

void UIEnterBirthday::OnClick_Continue() {
    if (!pickedDate.isValid()) return Logger::Log("생일을 입력하세요");
    if (CheckAgeLimit() < limitAge) {
        engine::StartRoutine(this, BlinkDescText());
        return;
    }
    SignUpManager::Instance()->SendBirth();
    const QMap<QString, QString> properties{{"Birthday", OSHelper::GetPlatform()}};
    TrackEvent("Birthday Submitted", properties);
    AppendToAnalyticsProfile(properties);
}

int UIEnterBirthday::CheckAgeLimit() const {
    // Pairs compare the month first, then the day. On 10 March 2024, a birth date of 11 March 2011
    // gives 2024 - 2011 - 1 = 12 and is refused, while 10 March 2011 gives 13 and passes.
    const bool isStillToCome = std::pair(today.month(), today.day()) < std::pair(pickedDate.month(), pickedDate.day());
    return today.year() - pickedDate.year() - (isStillToCome ? 1 : 0);
}

engine::Routine UIEnterBirthday::BlinkDescText() {
    // An even number of changes, so the text ends in black again.
    for (int change = 0; change < 4; ++change) {
        descColor = QColor(change % 2 == 0 ? Qt::red : Qt::black);
        co_await engine::Seconds(blinkTime);
    }
}

#include "moc_UIEnterBirthday.cpp"
