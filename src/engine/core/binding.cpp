/*
 * Finds and calls component methods by name. Each lookup hands a Handlers object to the target's
 * ListHandlers, where Add compares name and arguments and, for Purpose::Call, makes the call on
 * the spot. Bindings store such a call for later, while SendMessage makes it on a whole node.
 */
#include "engine/core/binding.h"

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/template_audit.h"

namespace engine {

bool Handlers::Search(Purpose purpose, Component& target, std::string_view name,
                      std::span<const Argument> arguments) {
  Handlers search(purpose, target, name, arguments);
  target.ListHandlers(search);
  return search.found_;
}

bool Binding::Resolves() const {
  return target && Handlers::Search(Handlers::Purpose::Find, *target, handler, arguments);
}

bool Binding::Invoke() const {
  if (!target) return false;
  // Looked up first without calling, so that a missing handler is logged before anything runs.
  if (!Resolves()) {
    console::Error("Could not find method '{}' on {}", handler, target->TypeName());
    return false;
  }
  // The handler may replace this binding.
  const Binding call = *this;
  return Handlers::Search(Handlers::Purpose::Call, *call.target, call.handler, call.arguments);
}

bool Binding::InvokeWith(const Argument& value) const {
  Binding longer = *this;
  longer.arguments.push_back(value);
  // If neither form fits, Invoke logs the error.
  return longer.Resolves() ? longer.Invoke() : Invoke();
}

std::string Binding::Label() const { return target ? target->TypeName() + "." + handler : std::string(); }

Binding BindArguments(Component& target, std::string handler, std::vector<Argument> arguments) {
  Binding binding{target, std::move(handler), std::move(arguments)};
  TemplateAudit::NoteBinding(binding);
  return binding;
}

void SendMessage(Node& node, std::string_view handler, std::span<const Argument> arguments) {
  // Goes by index and reads the size anew each time, because a handler may add or remove
  // components, or destroy the node.
  for (std::size_t i = 0; i < node.Components().size() && node.IsAlive(); ++i) {
    Handlers::Search(Handlers::Purpose::Call, *node.Components()[i], handler, arguments);
  }
}

}  // namespace engine
