// What the launcher shows the user, as its tests expect to read it: the
// captions of its windows and message boxes, and their texts. A message of
// several lines is named by its first line, which is what the tests compare
// (OfflinePc::Seen, say, shows a message box as "caption: first line").
#ifndef TESTS_HOST_SUPPORT_LAUNCHER_TEXTS_H
#define TESTS_HOST_SUPPORT_LAUNCHER_TEXTS_H

#include <string>

namespace testpc {

// ---- The dialogs' captions.
constexpr const char kWelcomeCaption[] = "Connect to Plaxium";
constexpr const char kProbeCaption[] = "Plaxium Internet Connection Test";
constexpr const char kSignUpCaption[] = "Sign up for an Internet Service Account";
constexpr const char kConnectCaption[] = "Select Internet Service Connection";

// ---- The greetings of install stages 0, 1 and 2: caption and first line.
constexpr const char kGreetingCaption[] = "Plaxium Installation";
constexpr const char kGreetingFirstLine[] =
    "Welcome to Plaxium, the place for fast multiplayer games over the Internet. The members of Plaxium look forward "
    "to playing the best multiplayer games with you.  So let's log on to Plaxium now!";
constexpr const char kResumedGreeting[] = "Check for Installed Modem";
constexpr const char kResumedGreetingFirstLine[] =
    "We have successfully installed the drivers required to make a connection to the Internet.  Now we are going to "
    "check to see if your computer has a modem installed.";
constexpr const char kStage2Greeting[] = "Install Plaxium Software";
constexpr const char kStage2GreetingFirstLine[] =
    "We have successfully installed Microsoft's Internet Explorer Web browser.  We will now install the Plaxium "
    "Software and the Plaxium game enabler (the software which enables games to be played over Plaxium).";
// The hidden main dialog bears the caption of stage 0's greeting.
constexpr const char* kMainDialogCaption = kGreetingCaption;

// ---- Message boxes.
// The CD prompt, with the request phrase of a configuration file that sets
// none, and the fixed phrase that fills an empty one when "TROZ" has none to
// give.
constexpr const char kCdPromptCaption[] = "Plaxium Install";
constexpr const char kDefaultCdPhrase[] = "Please Insert The Plaxium Install CD.";
constexpr const char kFallbackCdPhrase[] = "Please Make Sure the Plaxium CD is in the Drive.";
// A program of the CD that cannot be started.
constexpr const char kRunnerErrorCaption[] = "Plaxium Installation Error";
// The caption of the launcher's own message boxes: the restart warning, a
// failed launch, a probe that failed again.
constexpr const char kLauncherCaption[] = "PlaxiNow";
// Windows' caption for a box shown without one: the refused restart.
constexpr const char kWindowsErrorCaption[] = "Error";
constexpr const char kInstallBrowserCaption[] = "Install Web Browser";
constexpr const char kUpgradeBrowserCaption[] = "Upgrade Web Browser";
constexpr const char kDriversCaption[] = "Install Internet Software Drivers";
constexpr const char kDriversFirstLine[] =
    "Plaxium has detected that your computer does not have the software drivers installed which are required to "
    "make a connection to the Internet.";
constexpr const char kModemCaption[] = "Install Modem";
constexpr const char kModemFirstLine[] =
    "To play games over Plaxium, you need to have a modem installed.  We were unable to detect a modem on your PC, "
    "however we can set it up for you now. Please make sure that your modem hardware is properly connected to your "
    "PC.";
constexpr const char kRestartText[] = "Your system will now reboot.  Exit all programs and then click 'OK'.";
constexpr const char kRestartFailedText[] = "Error restarting Windows.  Please restart your computer.";
constexpr const char kConnectionNotWorkingText[] =
    "Your Internet connection is not working properly.\nClick 'OK' to try again";

// ---- The connection dialog: its message boxes, the local network's entry,
// its PSINet Info button and its status line.
constexpr const char kConnectMessageCaption[] = "PLaxium";
constexpr const char kConnectionProblemText[] =
    "Plaxium is having problems establishing a Dial-Up Networking connection. Please contact your Internet Service "
    "Provider.";
constexpr const char kCannotEditText[] = "Sorry, you cannot edit this entry.";
constexpr const char kLanEntry[] = "Local Area Network";
constexpr const char kPsinetInfoButton[] = "&PSINet Info";
constexpr const char kEstablishingText[] = "Establishing Connection...";
constexpr const char kOpeningPortText[] = "Initializing Modem...";
constexpr const char kPortOpenedText[] = "Modem initialized.";
constexpr const char kAuthenticatedText[] = "Login Accepted.";
constexpr const char kCancelledText[] = "Connection cancelled.";
constexpr const char kFailedText[] = "Network Connection Failed.";
// The string the dialog makes the connected text of, %s the entry's name.
constexpr const char kConnectedFormat[] = "Connected to %s.";
inline std::string ConnectingText(const std::string& entry) { return "Connecting to " + entry + "..."; }
inline std::string LoginText(const std::string& entry) { return "Sending " + entry + " Login..."; }
inline std::string ConnectedText(const std::string& entry) { return "Connected to " + entry + "."; }

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_LAUNCHER_TEXTS_H
