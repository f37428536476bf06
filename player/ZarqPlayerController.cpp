#include "player/ZarqPlayerController.h"

namespace zarq {

void ZarqPlayerController::Describe(TypeBuilder<ZarqPlayerController>& type) {
  type.Operation("Setup", &ZarqPlayerController::Setup);
}
ZARQ_REGISTER(ZarqPlayerController);

void ZarqPlayerController::Setup() {}

}  // namespace zarq
