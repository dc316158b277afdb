#pragma once

namespace testing_support {

// Fills the current data folder's cache with the build's packed bundles, as if they had been downloaded. It
// takes no frame and copies nothing.
void InstallPackedContent();

}  // namespace testing_support
