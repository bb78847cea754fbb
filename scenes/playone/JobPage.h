#pragma once

class PlayManager;

// The job page (`JobPanel`): the job details, five board rows and the decline button.
//
// Row i is `missionButArray<i>`: a button that selects its job, with children in this order:
// LockImage, SelectImage, _shipmentTitles, LockOverlay (child 3, shown while locked), _costs, the
// board labels CourierCompany<i> .. CostText<i>, TrailerImage<i>, and the accept control
// `AcceptButton<i>`. The detail labels _destination, _product, _distance and _timetext carry the
// tags the rows find them by. The decline button is `DeclineMissionButton`.
class JobPage {
public:
  static constexpr int kRows = 5;

  // Builds the page into the manager's `JobPanel` and wires the board arrays.
  static void Build(PlayManager& pm);
};
