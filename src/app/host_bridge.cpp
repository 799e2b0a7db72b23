// The four calls to the host activity, by method name and signature.
#include "app/host_bridge.h"

#include "engine/engine.h"
#include "engine/host.h"

void HostBridge::showAd() { eng::host().call("showAd", "()V"); }

void HostBridge::showNotification(const std::string& text, int a, int b) {
  // The braces follow the signature's order: the String first, then the two ints that "II" stands
  // for; V means no result.
  eng::host().call("showLocalNotification", "(Ljava/lang/String;II)V", {text, a, b});
}

void HostBridge::setScrShotPathToJava(const std::string& path) {
  eng::host().call("openShare", "(Ljava/lang/String;)V", {path});
}

bool HostBridge::isNetworkAvailable() {
  std::optional<eng::HostValue> answer = eng::host().call("isNetworkAvailable", "()Z");
  if (!answer) return false;
  // get_if gives null when the answer holds another type than bool, and that too counts as no
  // network.
  const bool* available = std::get_if<bool>(&*answer);
  return available && *available;
}

void HostBridge::toggleFullscreen() { eng::host().call("toggleFullscreen", "()V"); }
