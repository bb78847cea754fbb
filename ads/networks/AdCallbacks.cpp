/*
 * Counts every reachability value other than NotReachable as being online.
 */
#include "ads/networks/AdCallbacks.h"

#include "platform/engine/Application.h"

bool Online() { return Application::internetReachability() != NetworkReachability::NotReachable; }
