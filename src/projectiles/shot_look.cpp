/*
 * Switches on one of two marker nodes by the side a shot hurts, and both off again at its
 * unspawning.
 */
#include "projectiles/shot_look.h"

#include "core/my_const.h"
#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(ShotLook) {
  TT_REQUIRED(_friendly);
  TT_REQUIRED(_hostile);
}

void ShotLook::Show(Name targetTag) { (targetTag == MyConst::TagEnemy ? _friendly : _hostile)->SetActive(true); }

void ShotLook::OnUnspawn() {
  _friendly->SetActive(false);
  _hostile->SetActive(false);
}

}  // namespace tt
