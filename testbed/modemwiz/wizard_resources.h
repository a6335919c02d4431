// Resource ids of the stand-in modem wizard's dialog.
#ifndef TESTBED_MODEMWIZ_WIZARD_RESOURCES_H
#define TESTBED_MODEMWIZ_WIZARD_RESOURCES_H

#define IDD_INSTALL_NEW_MODEM 100
#define IDC_MODEM_MODEL 1001

#endif
