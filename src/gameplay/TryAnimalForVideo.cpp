#include "gameplay/TryAnimalForVideo.h"
