#pragma once

namespace Melvo {

// Registers every scene, and every template that is made by its path.
void RegisterTemplates();

}  // namespace Melvo
