# The identifiers of this build with the ad services, as cache variables turned into
# generated/engine/platform/ads/AdBuildSettings.h.
set(FLICKBOARD_ADS_APP_ID_ANDROID "flickboard-android-app" CACHE STRING "Mobile ad network application id (Android)")
set(FLICKBOARD_ADS_APP_ID_IOS "flickboard-ios-app" CACHE STRING "Mobile ad network application id (iOS)")
set(FLICKBOARD_ADS_REWARDED_UNIT_ANDROID "flickboard-android-rewarded" CACHE STRING "Rewarded-video ad unit (Android)")
set(FLICKBOARD_ADS_REWARDED_UNIT_IOS "flickboard-ios-rewarded" CACHE STRING "Rewarded-video ad unit (iOS)")
set(FLICKBOARD_ADS_BANNER_UNIT_ANDROID "flickboard-android-banner" CACHE STRING "Banner ad unit (Android)")
set(FLICKBOARD_ADS_BANNER_UNIT_IOS "flickboard-ios-banner" CACHE STRING "Banner ad unit (iOS)")
set(FLICKBOARD_ADS_TEST_REWARDED_UNIT "test-rewarded" CACHE STRING "The network's test rewarded-video unit")
set(FLICKBOARD_ADS_TEST_BANNER_UNIT "test-banner" CACHE STRING "The network's test banner unit")
set(FLICKBOARD_ADS_TEST_DEVICE_ID "flickboard-test-device" CACHE STRING "Test device id added to requests")
set(FLICKBOARD_PLACEMENT_GAME_ID_GOOGLE_PLAY "1000001" CACHE STRING "Placement service game id (Google Play)")
set(FLICKBOARD_PLACEMENT_GAME_ID_APPLE "1000002" CACHE STRING "Placement service game id (Apple App Store)")
set(FLICKBOARD_PLACEMENTS "rewardedVideo;interstitialVideo;bannerAdsGeneric" CACHE STRING "Placements set up with the placement service")
configure_file(${CMAKE_CURRENT_LIST_DIR}/AdBuildSettings.h.in
  ${CMAKE_BINARY_DIR}/generated/engine/platform/ads/AdBuildSettings.h @ONLY)
