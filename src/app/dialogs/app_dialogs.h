#pragma once

namespace brainspin {

// The Help menu's two modal windows. Behind an interface so that tests, where a modal window
// would never be answered, can replace them.
class AppDialogs {
 public:
  virtual ~AppDialogs() = default;
  virtual void ShowAbout() = 0;
  virtual void ShowCatalog() = 0;
};

}  // namespace brainspin
