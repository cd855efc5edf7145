#pragma once

#include "realm/character.h"

namespace tripod::realm {

/// The step with that id has ended: the next login resumes after it, or not at all after the last saved step.
void passGuideStep(const Character& character, Amount id);

/// Passes the lessons whose deed is done although their end was never saved, since they cannot be played twice.
void passDoneLessons(const Character& character);

/// Whether the lord has yet to pass the lesson that sends his troops on a camp task.
bool awaitsCampLesson(const Character& character);

/// Gives a lord who resumes the guide what its lessons need and he has spent meanwhile.
void stockLessons(const Character& character);

}  // namespace tripod::realm
