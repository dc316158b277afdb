/*
 * Simulates particles and turns them into quads. Restart, reached through Play or OnEnable,
 * empties the system and puts the burst into `due_`. LateUpdate then moves the living, removes the
 * dead and emits what is due, and BuildMesh draws whatever is left. Stop only ends emission, so
 * the particles in the air go on moving until their lifetime is over.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Apart from the game's generator, so that a spark never changes what the game draws by lot.
struct ParticleRandom : RandomGenerator {
  ParticleRandom() : RandomGenerator(1) {}
};

float Pick(ParticleSystem::Range range) { return Service<ParticleRandom>().Range(range.min, range.max); }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

template <class Visit>
void ForEachSystem(Node& root, Visit visit) {
  root.ForEachInTree([&](Node& node) {
    for (const auto& component : node.Components()) {
      if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
  });
}

}  // namespace

void ParticleSystem::Play() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Restart() {
  particles_.clear();
  particles_.reserve(maxParticles);
  emitting_ = true;
  elapsed_ = 0;
  // The burst is only owed here; the next LateUpdate emits it.
  due_ = static_cast<float>(burst);
}

void ParticleSystem::LateUpdate() {
  const float delta = ignoreTimeScale ? Time().UnscaledDelta() : Time().Delta();
  // An exponential makes the drag independent of the frame rate: two half steps damp as much as
  // one whole step.
  const float damping = std::exp(-drag * delta);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity = (particle.velocity + gravity * delta) * damping;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  // Comes before emission, so that the dead make room under `maxParticles`.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  // The fraction is carried over. At a rate of 10 and steps of 0.25 seconds, 2.5 are due, two are
  // emitted and 0.5 stays, so the next step emits three. When the system is full, the debt still
  // shrinks, so missed particles are not made up for later.
  for (due_ += rate * delta; due_ >= 1; --due_) {
    if (ParticleCount() < maxParticles) Emit();
  }
  elapsed_ += delta;
  // Checked after emitting, so even a duration of zero lets the burst out.
  emitting_ = loop || elapsed_ < duration;
}

void ParticleSystem::Emit() {
  // One heading serves both position and velocity, so a particle with positive speed flies
  // straight away from the centre. The square root spreads the starts evenly over the disc: a pick
  // of 0.25 lands at half the radius, which encloses a quarter of the area.
  const Vec2 heading = Heading(Radians(Pick(direction)));
  particles_.push_back({.origin = Vec2(GetNode().WorldPosition()),
                        .position = heading * radius * std::sqrt(Pick({0, 1})),
                        .velocity = heading * Pick(speed),
                        .size = Pick(size),
                        .rotation = -startRotation,
                        .spin = Radians(Pick(spin)),
                        .lifetime = Pick(lifetime)});
}

void ParticleSystem::BuildMesh(Mesh& mesh, const MeshContext&) {
  if (particles_.empty()) return;
  const Affine toLocal = GetNode().LocalToWorld().Inverse();
  const Vec2 shape(1, sprite ? sprite->size.y / sprite->size.x : 1);
  mesh.UseBlend(blend);
  mesh.UseTexture(sprite ? sprite->texture.get() : nullptr);
  for (const Particle& particle : particles_) {
    const float progress = InverseLerp(0, particle.lifetime, particle.age);
    // Positions are relative to the place of birth. For a trail, that place is brought into the
    // node's present space: born at x 3 with the node now at 5, unturned and unscaled, it lies at
    // -2. Otherwise the particles move along with the node.
    const Vec2 at = particle.position + (leavesTrail ? toLocal(particle.origin) : Vec2(0));
    // This is the quad's x axis, with turn and size in one; its y axis is the same turned by a
    // quarter.
    const Vec2 right = Heading(particle.rotation) * particle.size * Lerp(1.0f, endScale, progress);
    mesh.AddQuad(Rect::Around({0, 0}, shape), Lerp(startColor, endColor, progress) * Tint(),
                 sprite ? sprite->uv : UvRect{}, {right, {-right.y, right.x}, {at, 0}});
  }
}

}  // namespace engine
