#include "common/message_table.h"

namespace {

// Indexed by entry number; entries the launcher does not show are empty.
const char* const kMessages[] = {
    /* 0 */ "Welcome to Plaxium, the place for fast multiplayer games over the Internet. The members of Plaxium "
          "look forward to playing the best multiplayer games with you.  So let's log on to Plaxium now!\n"
          "\n"
          "In the next few screens, we are going to walk you through Plaxium's quick and easy installation "
          "process.  This Plaxium installation program will detect and, if necessary, install the components "
          "which are required to play games on Plaxium.\n"
          "\n"
          "Plaxium's required components are:  the software drivers which enable an Internet connection, an "
          "installed modem, an Internet service account, Microsoft's Internet Explorer or Netscape's Navigator "
          "Web browser, and the Plaxium software and game enablers.\n"
          "\n"
          "Wanna play?  Let's go!  Click OK to continue, or Cancel to exit.",
    /* 1 */ "We have successfully installed the drivers required to make a connection to the Internet.  Now we "
          "are going to check to see if your computer has a modem installed.\n"
          "\n"
          "Click OK to continue or Cancel to exit.",
    /* 2 */ "We have successfully installed Microsoft's Internet Explorer Web browser.  We will now install the "
          "Plaxium Software and the Plaxium game enabler (the software which enables games to be played over "
          "Plaxium).\n"
          "\n"
          "Click OK to continue or Cancel to exit.",
    /* 3 */ "PlaxiNow",
    /* 4 */ "Plaxium has detected that your computer does not have the software drivers installed which are "
          "required to make a connection to the Internet.\n"
          "\n"
          "But, never fear!  We will install these easily from your Microsoft Windows '95 CD. Installing these "
          "drivers should not affect any of your other PC programs or Windows '95.\n"
          "\n"
          "After these drivers are installed, your PC will automatically reboot to make the new drivers take "
          "effect and we will continue the Plaxium installation process.\n"
          "\n"
          "Get your Microsoft Windows '95 CD ready!\n"
          "\n"
          "Click OK to continue, or Cancel to exit.",
    /* 5 */ "To play games over Plaxium, you need to have a modem installed.  We were unable to detect a modem on "
          "your PC, however we can set it up for you now. Please make sure that your modem hardware is properly "
          "connected to your PC.\n"
          "\n"
          "Click OK to continue or Cancel to exit.",
    /* 6 */ "Since Plaxium provides lots of great game information on the World Wide Web, we request that you "
          "install either Microsoft's Internet Explorer or Netscape's Navigator.  We can install Microsoft's "
          "Internet Explorer Web browser for you now. Do you wish to install Microsoft's Internet Explorer "
          "now?  If so, we will reboot your PC after installing it to make the installation take effect.\n"
          "\n"
          "Click OK to continue or Cancel to exit the Plaxium Installer.",
    /* 7 */ "Your Internet connection is not working properly.\n"
          "Click 'OK' to try again",
    /* 8 */ "We cannot find your Web Browser or it is not registered to handle launching URL's",
    /* 9 */ "Unable to launch Plaxium!\n"
          "\n"
          "Even though all of the necessary registry entries exist, Plaxium could not be launched. This is "
          "most likely due to a corrupted installation.\n"
          "\n"
          "Would you like to re-install Plaxium? (selecting 'NO' will cancel the Plaxium launch)",
    /* 10 */ "",
    /* 11 */ "",
    /* 12 */ "Unable to run Microsoft Internet Explorer installation program (msie20.exe)",
    /* 13 */ "We have detected that you have Version 1.0 of Microsoft's Internet Explorer installed as the "
          "default browser.  We recommend that you install Version 2.0 of Internet Explorer and we can install "
          "it now.  We will reboot your PC after installing Microsoft Internet Explorer to make the "
          "installation take effect.\n"
          "\n"
          "Click OK to continue or Cancel to exit.",
    /* 14 */ "Please Make Sure the Plaxium CD is in the Drive.",
    /* 15 */ "We are sorry, but Plaxuim has detected you are not running Windows 95. Plaxium does not run on "
          "earlier versions of windows and cannot be installed",
    /* 16 */ "We are sorry, but we can not install Plaxium.  Plaxium needs Microsoft Windows 95 running on an "
          "Intel Pentium Processor or better to operate.  In some cases a fast 486 may be adequate.\n"
          "\n"
          "  Unfortuately you are running a system using %s and we cannot install on this machine",
    /* 17 */ "",
    /* 18 */ "an earlier model Intel chip",
    /* 19 */ "a MIPS chip",
    /* 20 */ "an ALPHA chip",
    /* 21 */ "a Power PC chip",
    /* 22 */ "an unknow chip",
    /* 23 */ "Plaxium has detected you are running Windows 95 on an Intel 486 processor.  Plaxium will run on a "
          "fast 486, but you may find that you cannot use the speech functionality.\n"
          "\n"
          "Do you wish to continue with the install?",
    /* kMsgEvaluationFailed */ "Unable to run Plaxium network evaluation program (pxnetsue.exe)",
    /* kMsgSetupFailed */ "Unable to run Plaxium installation program (setup.exe)",
    /* kMsgAccountSetUpFailed */ "Unable to run PSINet Internet account setup program (psisetup.exe)",
    /* kMsgRestartWarning */ "Your system will now reboot.  Exit all programs and then click 'OK'.",
    /* kMsgRestartFailed */ "Error restarting Windows.  Please restart your computer.",
    /* kMsgNoResumeCommand */
    "The Plaxium installation cannot go on from this folder: its path is too long for Windows to start the "
    "installation again after the restart.\n\nPlease start PlaxiNow from the Plaxium CD or from a folder with a "
    "shorter path.",
    /* kMsgLaunchDocumentMissing */ "Error opening .pxi file specified in Plaxinow.ini.",
    /* kMsgCaptionInstallBrowser */ "Install Web Browser",
    /* kMsgCaptionUpgradeBrowser */ "Upgrade Web Browser",
    /* kMsgCaptionInstallDrivers */ "Install Internet Software Drivers",
    /* kMsgCaptionInstallModem */ "Install Modem",
    /* kMsgCaptionProgramError */ "Plaxium Installation Error",
    /* kMsgCaptionCdPrompt */ "Plaxium Install",
    /* kMsgCaptionLaunchDocument */ "Plaxinow Verify",
    /* kMsgCaptionSystemQuestion */ "Installing Plaxium",
    /* kMsgCaptionSystemRefusal */ "Error Installing Plaxium",
    /* kMsgCaptionConnection */ "PLaxium",
    /* kMsgDialEstablishing */ "Establishing Connection...",
    /* kMsgDialOpenPort */ "Initializing Modem...",
    /* kMsgDialPortOpened */ "Modem initialized.",
    /* kMsgDialConnectDevice */ "Connecting to %s...",
    /* kMsgDialAuthenticate */ "Sending %s Login...",
    /* kMsgDialAuthRetry */ "Retrying Login...",
    /* kMsgDialAuthChangePassword */ "Password Change Required.",
    /* kMsgDialAuthenticated */ "Login Accepted.",
    /* kMsgDialWaitForModemReset */ "Resetting Modem...",
};
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) == kMsgCount, "one text for every entry");

// The greetings of stages 0, 1 and 2: text and caption.
struct StageGreetingEntry {
  MessageEntry text;
  const char* caption;
};
const StageGreetingEntry kStageGreetings[] = {
    {kMsgStage0Welcome, "Plaxium Installation"},
    {kMsgStage1CheckModem, "Check for Installed Modem"},
    {kMsgStage2InstallSoftware, "Install Plaxium Software"},
};

const StageGreetingEntry* GreetingOf(InstallStage stage) {
  const int index = static_cast<int>(stage);
  if (index < 0 || index >= static_cast<int>(sizeof(kStageGreetings) / sizeof(kStageGreetings[0]))) return nullptr;
  return &kStageGreetings[index];
}

// The phrases of the refused processor architectures, by their
// PROCESSOR_ARCHITECTURE_ numbers.
const MessageEntry kArchitecturePhrases[] = {kMsgEarlierIntelChip, kMsgMipsChip, kMsgAlphaChip, kMsgPowerPcChip};

}  // namespace

const char* MessageText(MessageEntry entry) {
  if (entry < 0 || entry >= kMsgCount) return "";
  return kMessages[entry];
}

const char* StageGreeting(InstallStage stage) {
  const StageGreetingEntry* greeting = GreetingOf(stage);
  return greeting == nullptr ? nullptr : MessageText(greeting->text);
}

const char* StageCaption(InstallStage stage) {
  const StageGreetingEntry* greeting = GreetingOf(stage);
  return greeting == nullptr ? nullptr : greeting->caption;
}

const char* ProcessorPhrase(WORD architecture) {
  if (architecture >= sizeof(kArchitecturePhrases) / sizeof(kArchitecturePhrases[0])) {
    return MessageText(kMsgUnknownChip);
  }
  return MessageText(kArchitecturePhrases[architecture]);
}
