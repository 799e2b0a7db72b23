// Tibos's idle winks and smiles as the other parts of the room see them: stopped while something
// else moves the face, and started again after it.
#pragma once

class PetIdle {
 public:
  virtual void stopWinking() = 0;
  virtual void stopSmiling() = 0;
  // The next wink in `seconds`; the rhythm after it goes on from that interval.
  virtual void winkIn(float seconds) = 0;
  // The next smile in `seconds`.
  virtual void smileIn(float seconds) = 0;

 protected:
  ~PetIdle() = default;
};
