/*
 * Fits an element to the screen's aspect with DeviceUtil's width correction. Start calls Adjust,
 * which on a non-reference screen sets the scale and then, if asked, the position.
 */
#include "game/layout/ScreenAdaptor.h"

#include "game/layout/DeviceUtil.h"
#include "platform/engine/Transform.h"

void ScreenAdaptor::Start() {
  if (openAdaptor) Adjust();
}

void ScreenAdaptor::Adjust() {
  if (!openAdaptor || DeviceUtil::IsStandardScreen()) return;

  // The scale is replaced, not multiplied: x and y follow the aspect, z stays.
  Transform* t = transform();
  t->SetLocalScale({DeviceUtil::adjustScaleX, DeviceUtil::adjustScaleX, t->localScale().z});

  if (adjustPos) AdjustPos();
}

void ScreenAdaptor::AdjustPos() {
  Transform* t = transform();
  // The position is multiplied, unlike the scale, so a second call moves the element again: x 100
  // at 1.25 becomes 125, then 156.25.
  t->SetLocalPosition({t->localPosition().x * DeviceUtil::adjustScaleX,
                       t->localPosition().y * DeviceUtil::adjustScaleX, t->localPosition().z});
}

const MethodTable& ScreenAdaptor::Methods() const {
  static const MethodTable t =
      MethodTable().Add("Adjust", &ScreenAdaptor::Adjust).Add("AdjustPos", &ScreenAdaptor::AdjustPos);
  return t;
}
