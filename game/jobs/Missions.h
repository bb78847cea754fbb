/*
 * Holds one job's route ends, time limit, pay and display texts as plain public fields that the
 * board, accept and result code read.
 */
#pragma once
#include <string>

#include "platform/engine/Transform.h"

// One delivery job; plain data set up with the scene.
struct Missions {
  Ref<Transform> _pickUpPoint;
  Ref<Transform> _dropPoint;
  float _timers = 0.0f;
  int _trailerIndex = 0;
  // Written in decimal, this is the PlayerPrefs key that holds 1 once the job is unlocked.
  int _keyIndex = 0;
  float _expPoints = 0.0f;
  float _cashPoints = 0.0f;
  int _cityNo = 0;
  std::string _shipMentTitle;
  std::string _destination;
  std::string _product;
  std::string _time;
  std::string _distance;
  std::string CouriorCompany;
  std::string CityName;
  std::string CouriorType;
  std::string CouriorCity;
  std::string ShowDistance;
  std::string ShowTime;
};
