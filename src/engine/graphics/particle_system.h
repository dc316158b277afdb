#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

// Small sprites that fly out from the node and fade. Lengths are in the node's own units, times in seconds.
class ParticleSystem : public Renderer {
 public:
  // Each particle draws its own value from between the two.
  struct Range {
    float min = 0, max = 0;
  };

  SpritePtr sprite;
  BlendMode blend = BlendMode::Normal;

  bool playOnEnable = true;
  bool loop = true;
  bool ignoreTimeScale = false;
  float duration = 1;  // Of the emission, when it does not loop.
  int burst = 0;       // Emitted at once by Play.
  float rate = 10;     // Emitted each second.
  int maxParticles = 128;
  // Whether particles stay behind when the node moves.
  bool leavesTrail = false;

  float radius = 0;         // Of the disc in which they start.
  Range direction{0, 360};  // Degrees, anticlockwise from the right.
  Range speed{1, 1};
  Range lifetime{0.5f, 0.5f};
  Range size{0.2f, 0.2f};   // Width at the start.
  Range spin{0, 0};         // Degrees a second.
  float startRotation = 0;  // Radians, clockwise.
  Vec2 gravity{0, 0};
  float drag = 0;  // The rate at which speed dies away.
  float endScale = 1;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};

  // Both reach the systems on the nodes below, too. Play starts afresh; after Stop, what is in the air lives
  // on.
  void Play();
  void Stop();

  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Particle {
    Vec2 origin;  // Where the node stood in the world at its birth.
    Vec2 position;
    Vec2 velocity;
    float size, rotation, spin, lifetime;
    float age = 0;
  };

  void Restart();
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float due_ = 0;  // Particles owed to the next step.
};

}  // namespace engine
