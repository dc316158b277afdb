/*
 * Lets code treat MIDI messages alike and still act on their exact class without casts. Accept
 * hands the message to the Visit overload for its own type, and MessageOf writes that step and
 * Clone once for them all.
 */
#pragma once

#include <memory>

namespace MIDI {

class ChannelMessage;
class MetaMessage;
class SysCommonMessage;
class SysExMessage;
class SysRealtimeMessage;

class IMidiMessageVisitor {
 public:
  virtual ~IMidiMessageVisitor() = default;
  virtual void Visit(const ChannelMessage& message) = 0;
  virtual void Visit(const MetaMessage& message) = 0;
  virtual void Visit(const SysCommonMessage& message) = 0;
  virtual void Visit(const SysExMessage& message) = 0;
  virtual void Visit(const SysRealtimeMessage& message) = 0;
};

class IMidiMessage {
 public:
  virtual ~IMidiMessage() = default;
  virtual void Accept(IMidiMessageVisitor& visitor) const = 0;
  virtual int Status() const = 0;
  virtual std::shared_ptr<IMidiMessage> Clone() const = 0;
};

// Gives the message class `Self` its visiting and cloning.
template <class Self, class Base = IMidiMessage>
class MessageOf : public Base {
 public:
  // The cast holds only if a class passes itself as Self; it also picks the Visit overload.
  void Accept(IMidiMessageVisitor& visitor) const final { visitor.Visit(static_cast<const Self&>(*this)); }
  std::shared_ptr<IMidiMessage> Clone() const final {
    // Copies the whole Self, so the clone shares nothing that Self's copy constructor duplicates.
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace MIDI
