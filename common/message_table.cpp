#include "common/message_table.h"

namespace {

// Indexed by entry number; entries the launcher does not show are empty.
const char* const kMessages[24] = {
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
};

const char* const kStageCaptions[3] = {"Plaxium Installation", "Check for Installed Modem", "Install Plaxium Software"};

}  // namespace

const char* MessageText(MessageEntry entry) {
  return kMessages[entry];
}

const char* StageCaption(int stage) {
  return kStageCaptions[stage];
}
