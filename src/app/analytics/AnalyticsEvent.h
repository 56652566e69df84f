/*
 * Holds the texts that name analytics events and their attributes, as compile-time character
 * arrays. Callers pass the constant instead of a literal, so a mistyped identifier fails to
 * compile where a mistyped string would go unnoticed. The arrays are inline constexpr, which lets
 * many sources include the header and still share one definition of each.
 */
#pragma once

// The steps of the sign-up funnel, for AnalyticsManager.
namespace AnalyticsEvent {
// AnalyticsInitializer sends this one from its OnStart, so it needs no screen to have been
// reached.
inline constexpr char Open_App[] = "Open_App";
inline constexpr char Download_Package[] = "Download_Package";
inline constexpr char Wait_Downloading_Package[] = "Wait_Downloading_Package";
inline constexpr char Complete_Download[] = "Complete_Download";
inline constexpr char Wait_Loading_Screen[] = "Wait_Loading_Screen";
inline constexpr char Complete_Loading[] = "Complete_Loading";
inline constexpr char Arrive_Tap_Continue_Screen[] = "Arrive_Tap_Continue_Screen";
inline constexpr char Tap_Continue_Screen[] = "Tap_Continue_Screen";
inline constexpr char Arrive_Sign_In_Screen[] = "Arrive_Sign_In_Screen";
inline constexpr char Attempt_Sign_In[] = "Attempt_Sign_In";
inline constexpr char Complete_Sign_In[] = "Complete_Sign_In";
inline constexpr char Arrive_Birthday_Screen[] = "Arrive_Birthday_Screen";
inline constexpr char Search_Birthday[] = "Search_Birthday";
inline constexpr char Submit_Birthday[] = "Submit_Birthday";
inline constexpr char Arrive_Ultimate_Star_Search_Screen[] = "Arrive_Ultimate_Star_Search_Screen";
inline constexpr char Click_Ultimate_Star_Search_Bar[] = "Click_Ultimate_Star_Search_Bar ";
inline constexpr char Select_Ultimate_Star[] = "Select_Ultimate_Star";
inline constexpr char Confirm_Ultimate_Star[] = "Confirm_Ultimate_Star";
inline constexpr char Submit_Ultimate_Star[] = "Submit_Ultimate_Star";
inline constexpr char Complete_Ultimate_Star[] = "Complete_Ultimate_Star";
inline constexpr char Arrive_Avatar_Select_Screen[] = "Arrive_Avatar_Select_Screen";
inline constexpr char Select_Avatar[] = "Select_Avatar";
inline constexpr char Arrive_Avatar_Customizing_Screen[] = "Arrive_Avatar_Customizing_Screen";
inline constexpr char Confirm_Avatar[] = "Confirm_Avatar";
inline constexpr char Click_Username_Bar[] = "Click_Username_Bar";
inline constexpr char Submit_Username[] = "Submit_Username";
// This pair has texts of its own, which keeps its events apart from those of Click_Username_Bar
// and Submit_Username.
inline constexpr char Click_Username_Bar2[] = "Click_Username_Bar2";
inline constexpr char Submit_Username2[] = "Submit_Username2";
inline constexpr char Allow_Notification[] = "Allow_Notification";
inline constexpr char Arrive_Lobby[] = "Arrive_Lobby";
}  // namespace AnalyticsEvent

namespace AnalyticsAttributeKey {
// Keys for values that accompany an event. They have the same character type as the event names,
// so the compiler cannot tell the two apart; the separate namespace makes a mix-up visible where
// the constant is used.
inline constexpr char Progress[] = "Progress";
inline constexpr char Ultimate_Star_Name[] = "Ultimate_Star_Name";
inline constexpr char Avatar_Index[] = "Avatar_Index";
}  // namespace AnalyticsAttributeKey
