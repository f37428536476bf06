/*
 * Initializes the analytics service when the component is created, and only then gives it the user
 * id obtained from ZarqGamesUtility.
 */
#include "shell/AnalyticsBootstrap.h"

#include "engine/platform/Analytics.h"
#include "shell/ZarqGamesUtility.h"

namespace zarq {

void AnalyticsBootstrap::Describe(TypeBuilder<AnalyticsBootstrap>&) {}
ZARQ_REGISTER(AnalyticsBootstrap);

void AnalyticsBootstrap::OnCreated() {
  Analytics& analytics = world().service<Analytics>();
  analytics.Initialize();
  analytics.SetCustomUserId(ZarqGamesUtility::GetUserId(world()));
}

}  // namespace zarq
