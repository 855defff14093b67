/*
 * Forwards each call to the single MyAdmobProvider, fetched afresh every time, so no stale pointer
 * is kept here. While there is none, requests and shows do nothing and the queries answer false.
 */
#include "app/ads/MyAdManager.h"

#include "app/ads/MyAdmobProvider.h"
#include "engine/Log.h"

namespace app {

IMyAdProvider* MyAdManager::myAdProvider() { return MyAdmobProvider::instance(); }

// The provider registers itself in its own Start, so myAdProvider() stays null until that has run.
void MyAdManager::CreateInstance() { MyAdmobProvider::CreateInstance(); }

void MyAdManager::LoadInterstitial() {
  engine::Log::Info("MyAdManager.LoadInterstitial()");
  if (IMyAdProvider* provider = myAdProvider()) provider->RequestInterstitial();
}

bool MyAdManager::IsLoadedInterstitial() {
  IMyAdProvider* provider = myAdProvider();
  return provider && provider->IsLoadedInterstitial();
}

bool MyAdManager::ShowInterstitial() {
  IMyAdProvider* provider = myAdProvider();
  return provider && provider->ShowInterstitial();
}

bool MyAdManager::CanShowRewardedVideo() {
  IMyAdProvider* provider = myAdProvider();
  return provider && provider->CanShowRewardedVideo();
}

void MyAdManager::ShowRewardedVideo() {
  if (IMyAdProvider* provider = myAdProvider()) provider->ShowRewardedVideo();
}

}  // namespace app
