#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

class Object;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
  Object* object = nullptr;
  bool destroyRequested = false;
};

// A dereference of an empty Ref or a checked look-up that found nothing; ends the current callback.
class MissingReferenceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;

  std::int64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  // True from the moment Destroy is requested; the object stays alive until the end-of-frame sweep.
  bool IsDestroying() const { return life_->destroyRequested || !life_->object; }

  // Destroy at the end of this frame, or once `delay` seconds of game time have passed.
  static void Destroy(Object* object, float delay = 0.0f);
  static void DestroyImmediate(Object* object);
  static void DontDestroyOnLoad(Object* object);

private:
  friend class World;
  std::shared_ptr<ObjectLife> life_;
  std::int64_t id_;
};

// A weak reference that reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  operator T*() const { return get(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  T* Checked() const {
    T* p = get();
    if (!p)
      throw MissingReferenceError(life_ ? "the referenced object has been destroyed"
                                        : "object reference not set");
    return p;
  }

private:
  void Reset(T* target) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->Life() : nullptr;
  }
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

// Checked array access: a bad index ends the current callback with an error in the log.
template <class C>
decltype(auto) At(C& container, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(container))
    throw std::out_of_range("index " + std::to_string(index) + " out of range (size " +
                            std::to_string(std::size(container)) + ")");
  return container[static_cast<std::size_t>(index)];
}

// True when `index` is a valid position in `container`.
template <class C>
bool InRange(const C& container, long long index) {
  return index >= 0 && static_cast<std::size_t>(index) < std::size(container);
}
