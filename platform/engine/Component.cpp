#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

Transform* Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag; }
