/*
 * Fetches one contact, leaving the range check to At().
 */
#include "platform/physics/Collision.h"

#include "platform/engine/Object.h"

const ContactPoint& Collision::GetContact(int index) const { return At(contacts, index); }
