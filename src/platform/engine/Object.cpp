/*
 * Gives each object its id and a shared life record, which the destructor clears, and hands both
 * kinds of destruction to DestroyQueue.
 */
#include "platform/engine/Object.h"

#include "platform/engine/DestroyQueue.h"

namespace Platform {

namespace {
uint64_t NextId() {
  static uint64_t next = 0;
  // Incremented before use, so the first id is 1.
  return ++next;
}
}  // namespace

Object::Object() : id_(NextId()), life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

void Destroy(Object* object) { DestroyQueue::Mark(object); }

void DestroyImmediate(Object* object) { DestroyQueue::DeleteNow(object); }

}  // namespace Platform
