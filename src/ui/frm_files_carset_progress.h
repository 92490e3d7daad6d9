#pragma once
// The car set progress on the chooser: speCarset shown at 130 twips, then 260 twips wider
// after each record, hidden when the whole set is done.

#include "cars/car_set_file.h"

class frmfiles;

namespace gw::ui {

class CarsetBar : public gw::CarSetProgress {
  public:
    static constexpr int kStartTwips = 130;
    static constexpr int kTwipsPerRecord = 260;

    explicit CarsetBar(frmfiles& chooser);
    void started() override;
    void recordDone(int k) override;
    void finished() override;

  private:
    frmfiles& chooser_;
};

} // namespace gw::ui
