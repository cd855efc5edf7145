#pragma once

// All that a screen commonly needs of the engine, in one include.

#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/stage.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/table_view.h"
#include "engine/widgets/text_field.h"
