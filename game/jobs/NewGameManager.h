#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "game/jobs/GameLevels.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/Collider.h"

// The job table of the scene and which city and job are current; a job is read through Job() /
// CurrentJob(), which find nothing for an index outside the table.
class NewGameManager : public Behaviour, public SceneRefs {
public:
  static inline Ref<NewGameManager> instance;
  std::vector<GameLevels> _gmMissionsLevels;
  Prefab _dropPoint;
  int _currMissionIndex = 0;
  float _trafficTickets = 0.0f;
  float _goodsDamage = 0.0f;
  float _xpPoints = 0.0f;
  int _currentCityNo = 0;
  std::vector<Ref<Collider>> _trailersTriggersandColliders;  // scene data nothing reads

  void Awake() override;

  // Job `mission` of city `city`, or nullptr when the table has no such entry.
  Missions* Job(int city, int mission);
  // The current job (current city, current job index), or nullptr when either is out of range.
  Missions* CurrentJob() { return Job(_currentCityNo, _currMissionIndex); }

  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
