/*
 * Provides the share sheet, falling back to one that opens nothing and only writes the text and
 * file path to the log.
 */
#include "services/share_sheet.h"

#include "app/stand_in.h"

namespace Melvo {
namespace {

class LoggingShareSheet : public ShareSheet {
 public:
  void Open(const std::string& text, const std::filesystem::path& file) override {
    console::Info("Share: text \"{}\", file \"{}\"", text, file.string());
  }
};

}  // namespace

ShareSheet& ShareSheet::Instance() { return ServiceOrStandIn<ShareSheet, LoggingShareSheet>(); }

}  // namespace Melvo
