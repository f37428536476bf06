/*
 * Hides its object on the first frame with a connection; nothing here shows it again.
 */
#include "shell/InternetCheck.h"

#include "shell/Utilitiess.h"

namespace zarq {

void InternetCheck::Describe(TypeBuilder<InternetCheck>&) {}
ZARQ_REGISTER(InternetCheck);

void InternetCheck::OnFrame() {
  if (Utilitiess::InternetStatus()) object().SetShown(false);
}

}  // namespace zarq
