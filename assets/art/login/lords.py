"""Character creation: a painted scroll for each of the four lords."""

from art.heroes.cast import hero_named, standing
from art.symbols import dice
from drawing import *

WIDTH, HEIGHT = 616, 180
SCROLLS = (("少年游侠", "day", "仗剑走天涯，一诺重千金"), ("巾帼女将", "dusk", "银枪映红妆，何必让须眉"),
           ("青衫谋士", "night", "羽扇轻摇处，决胜千里外"), ("红妆才女", "spring", "妙笔藏锦绣，巧计定乾坤"))


def rating(words, value, x, y, color):
    return [text(words, x - 96, y, 20, CREAM, INK),
            rect(x - 66, y - 7, 180, 14, alpha(INK, 0.8), r=7, stroke=GOLD, sw=1.2),
            rect(x - 64, y - 5, 1.76 * value, 10, shaded(color), r=5)]


def scroll(number, name, mood, motto):
    hero = hero_named(name)
    figure_x, words_x = (140, 430) if number % 2 else (476, 186)
    scene = [landscape(mood, width=WIDTH, height=HEIGHT, horizon=0.78, seed=number + 20, trees=False),
             halo(figure_x, 90, 150, CREAM, 0.6), standing(name, figure_x, 272, 0.8),
             rect(words_x - 150, 14, 300, HEIGHT - 28, alpha(INK, 0.5), r=14)]
    return canvas(WIDTH, HEIGHT, clip(inset_rect(WIDTH, HEIGHT, 2, BLACK, r=14), scene),
                  calligraphy(name, words_x, 46, 42), text(motto, words_x, 90, 21, CREAM, INK),
                  rating("武力", hero.might, words_x, 121, RED), rating("智谋", hero.wits, words_x, 147, AZURE),
                  inset_rect(WIDTH, HEIGHT, 2.5, r=14, stroke=GILT, sw=4), corners(WIDTH, HEIGHT, 10))


def declare(out):
    for number, lord in enumerate(SCROLLS, 1):
        out.picture(f"images/create_role_{number}.png", scroll(number, *lord))
    out.picture("create_role_title.png",
                canvas(620, 90, mirrored(cloud(84, 50, 0.6, PALE_GOLD, 0.8), x=310), calligraphy("乱世择主", 310, 44, 60)))
    out.picture("btn_random_name.png", round_icon(dice(), size=72, color=JADE))
