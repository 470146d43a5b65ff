#include "BeamCalc.h"

TBeamCalc::~TBeamCalc() = default;
