#pragma once

#include <filesystem>
#include <string_view>

#include "content_tool/pack/output.h"

namespace content_tool {

// All that a platform's folder on the content server holds: the bundles, their manifest and size list, all
// enciphered, and the plain files.
FileSet MakeServerFolder(const Output& output, std::string_view fileKey);

// Makes `folder` hold exactly these files, touching only those that differ. Answers how many it wrote.
int Publish(const FileSet& files, const std::filesystem::path& folder);

}  // namespace content_tool
