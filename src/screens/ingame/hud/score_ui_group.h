#pragma once

#include <span>
#include <vector>

#include "app/common_behaviour.h"
#include "fx/number_ui_info.h"

namespace engine {
class Image;
}

namespace Melvo {

// One position of a ScoreUIManager: a picture for everything that it can show, of which one shows at a time.
class ScoreUIGroup : public CommonBehaviour {
 public:
  // A type that is there already is skipped.
  void AddPictures(std::span<const NumberUIInfo> pictures);

  // `Num_Max` shows nothing.
  void Show(NumType type);
  NumType CurrentType() const { return _currentType; }
  void SetAlpha(float rate);

 private:
  struct NumInfo {
    NumType _type;
    Ref<Image> _image;
  };

  Image* Find(NumType type) const;

  std::vector<NumInfo> _uiData;
  NumType _currentType = NumType::Num_Max;
  Color _shownColor = kWhite;
};

}  // namespace Melvo
