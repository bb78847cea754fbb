#pragma once
#include "platform/engine/Component.h"

class Collider;

// A city's station: a trigger zone that opens the city's job board when the player's vehicle
// stands in it with its wheels inside and no job running.
class MissionSelectTrigger : public Behaviour {
public:
  static inline Ref<MissionSelectTrigger> instance;  // the first station created
  int _currentCityIndex = 0;
  bool StopBus = false;
  int WheelCount = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The stop test: enough wheels inside, `other` is the vehicle's body, the vehicle stands
  // (speed rounds to 0, halves to even) and no job is running.
  bool StopTest(const Collider& other) const;

private:
  void OpenBoard();
};
