#pragma once

class GameObject;
class NewDropPoint;
class NewGameManager;
class PlayManager;
class TImerScript;

// The job-complete page's contents and the two result classes of the driving scene.
//
// On `CompletePanel`: the six counter labels and the experience counter, named after the result
// manager's fields (`_toytymBonus`, `_dstb`, `_jbInst`, `_gdch`, `_traffcVic`, `_totalrvnInst`,
// `_experInts`), the labels `_levelText`, `_exPointsTextRty`, `_timetakentextminutes`,
// `_distancetakentext`, `MissionRoadText`, `TravelPassangerText`, and the finish screen
// `_levelCompletePannelFinishScreen`. The result manager `NewDropPoint` sits on "ResultManager"
// and the second UI layer on "NewUIManager", both always on. That layer's own pages lie over
// everything and stay closed, since nothing binds them open: the job-list prompt
// `_lvlSelectPropmt` (children 4 to 8 are five job rows), the control choice with its two option
// buttons `_steeringButtons` and `_buttonsCOntrols`, and `_loadingPannel`.
class ResultPage {
public:
  // After the map (the station to open again is city 0's) and the countdown are built.
  static NewDropPoint* Build(PlayManager& pm, NewGameManager& jobs, TImerScript& timer, GameObject* canvas);
};
