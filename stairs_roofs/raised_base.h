#pragma once
// The base elevation of a 3D collector raised by an entity's level for as
// long as the entity adds its faces, restored however the adding ends.
class TevRaisedBase {
 public:
  TevRaisedBase(double& base, double by) : base_(base), saved_(base) { base_ += by; }
  ~TevRaisedBase() { base_ = saved_; }
  TevRaisedBase(const TevRaisedBase&) = delete;
  TevRaisedBase& operator=(const TevRaisedBase&) = delete;

 private:
  double& base_;
  double saved_;
};
