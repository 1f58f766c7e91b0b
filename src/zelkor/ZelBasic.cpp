/*
 * An object without a camera list of its own uses `ZelG::cameras`.
 */
#include "zelkor/ZelBasic.h"

#include "zelkor/ZelG.h"

const ZelCameraList& ZelBasic::camerasInUse() const {
    return cameras ? *cameras : ZelG::cameras;
}
