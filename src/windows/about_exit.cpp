#include "toolkit/dialogs.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

void FRMVelmora::MNUAbout_Click() {
  const std::string message =
      std::string("Velmora 1.0 is the pocket guide to all 151 Quorrel of Velmora.  Made for everyone who explores "
                  "Velmora.  Enjoy!") +
      "\r" + "Visit My Quorrel Page Often for updates and new Quorrel Programs:" + "\r" +
      "https://velmora.example/quorrel/";
  toolkit::msgBox(message, toolkit::style::kOkOnly, "About");
}

void FRMVelmora::MNUExit_Click() {
  if (toolkit::msgBox("Are You Sure You Want To Exit?", toolkit::style::kYesNo, "Exit") == toolkit::answer::kYes) {
    toolkit::msgBox("Thank you for using Velmora 1.0!", toolkit::style::kOkOnly);
    toolkit::endProgram();
  }
}
