"""The opening movie: three scenes, and the figures and words that move over them."""

from art.heroes.cast import hero_named
from art.props import army
from drawing import *

SPEED = 0.1  # The screen plays the movie this much slower than it is written; times here are as the player sees them.
FADE = 0.5
NARRATION_Y = -408


def burning_capital():
    fires = [flame(x, y, scale) for x, y, scale in ((70, 470, 1.7), (190, 430, 1.3), (450, 420, 1.5), (580, 480, 1.9))]
    smoke = [mist(x, y, 300 + 200 * size, 170, "#140808", 0.6) for x, y, size in scatter(8, 0, 90, 640, 220, 3)]
    return landscape("war", smoke, fires, hall(96, 520, 0.9, 2), hall(544, 520, 0.9, 2), hall(320, 500, 1.45, 3),
                     wall(320, 620, 680, 120, "#8a6a56"), rect(0, 0, 640, 960, alpha("#701808", 0.25)),
                     flame(40, 650, 1.2), flame(604, 660, 1.4), flame(150, 630, 0.6), army(690, "#1e0e0c", 26, 1.2),
                     seed=8, trees=False)


def hulao_pass():
    cliff = path("M-10 640V190L40 210L66 300L104 340L122 450L160 560Z", shaded("#4c3a48"), stroke=INK, sw=2)
    return landscape("dusk", hall(320, 420, 1.25, 2), wall(320, 560, 660, 140, "#a08c78"), mirrored(cliff, x=320),
                     rect(266, 424, 108, 32, INK, r=4, stroke=GOLD, sw=2), text("虎牢关", 320, 440, 26, PALE_GOLD),
                     banner(176, 410, 0.7, "#4a2870", "董", flip=True), banner(464, 410, 0.7, "#4a2870", "吕"),
                     army(590, "#33242c", 36, 0.9), banner(16, 850, 1.5, JADE, "刘"),
                     banner(624, 850, 1.5, RED, "盟", flip=True), seed=6, trees=False)


def divided_land():
    return landscape("dawn", rays(320, 420, 560, CREAM, 18, 0.4), ground(660, 960, "#7c7c50", seed=4),
                     army(668, "#4c4a3c", scale=0.9), grass(0, 690, 640, 140),
                     banner(110, 690, 1.7, "#2e4c9c", "魏", flip=True), banner(530, 690, 1.7, RED, "吴"),
                     banner(350, 660, 1.7, JADE, "蜀"), seed=9, river=True)


class Film:
    """Gathers the bones and the keyframes of the movements."""

    def __init__(self):
        self.bones = []
        self.movements = {}
        self._tracks = None

    def movement(self, name, events):
        self._tracks = {}
        self.movements[name] = {"events": {event: t * SPEED for event, t in events.items()}, "bones": self._tracks}

    def actor(self, keyframes, **bone):
        """A bone that is unseen outside its keyframes, each a time and a pose."""
        name = f"actor_{len(self.bones)}"
        self.bones.append({"name": name, "opacity": 0, **bone})
        self._tracks[name] = [{"t": round(t * SPEED, 4), **pose} for t, pose in keyframes]

    def enter(self, start, end, source, target, ease="out", **bone):
        """Comes from one pose to another, stays, and fades."""
        self.actor([(start, {**source, "opacity": 0}), (start + FADE, {**target, "opacity": 255, "ease": ease}),
                    (end - FADE, {"opacity": 255}), (end, {"opacity": 0})], **bone)

    def hero(self, name, start, end, source, target, scale):
        self.enter(start, end, {"at": source}, {"at": target}, image=f"items/{hero_named(name).id}.png", scale=scale)

    def narrate(self, start, end, words):
        label = {"type": "label", "text": words, "font_size": 30, "color": "cream"}
        self.enter(start, end, {"y": NARRATION_Y - 14}, {"y": NARRATION_Y}, displays=[label], z=6)

    def headline(self, start, end, image, y):
        self.enter(start, end, {"scale": 3}, {"scale": 1}, "in", image=image, y=y, z=3)

    def veil(self, color, *opacities):
        self.actor([(t, {"opacity": opacity}) for t, opacity in opacities], image="movie_veil.png", size=[660, 980],
                   tint=color, z=4)

    def embers(self, start, end):
        for x, delay, size in scatter(18, -320, start, 640, end - start - 2.5, 5):
            self.actor([(delay, {"at": [x, -340], "opacity": 0}), (delay + 0.3, {"opacity": 255}),
                        (delay + 2.5, {"at": [x + 90, 60 + 300 * size], "opacity": 0})],
                       image="ui_sparkle.png", tint="orange", additive=True, scale=0.3 + 0.4 * size, z=2)


def before_the_battle(film):
    film.movement("before", {"frame_1": 6.5, "end1": 14})
    film.veil("black", (0, 255), (1, 0), (5.9, 0), (6.4, 255), (6.6, 255), (7.2, 0))
    film.embers(0, 6.5)
    film.narrate(0.5, 3.1, "东汉末年，朝纲崩坏，烽烟四起")
    film.headline(0.8, 6.3, "movie_title_1.png", 300)
    film.hero("董卓", 2.8, 6.4, [0, -300], [0, -112], 1.15)
    film.narrate(3.1, 6.3, "董卓挟天子以令群臣，火焚洛阳")

    film.narrate(7, 10.2, "十八路诸侯歃血为盟，兵临虎牢关")
    film.hero("吕布", 7.6, 14.5, [0, 300], [0, 20], 0.85)
    film.hero("关羽", 9.6, 14.5, [-480, -200], [-190, -200], 0.72)
    film.hero("张飞", 10, 14.5, [480, -200], [190, -200], 0.72)
    film.hero("刘备", 10.4, 14.5, [0, -480], [0, -212], 0.68)
    film.narrate(10.2, 13.8, "关前无人能敌，唯有三人挺身而出")
    film.headline(11.2, 14.5, "movie_title_2.png", 300)
    film.veil("white", (11.65, 0), (11.7, 190), (12.1, 0), (13.4, 0), (14, 255))


def after_the_battle(film):
    film.movement("after", {"end2": 9})
    film.veil("black", (0, 255), (0.9, 0), (8.2, 0), (9, 255))
    film.narrate(0.4, 3.2, "虎牢一战，诸侯星散，群雄并起")
    film.hero("刘备", 1.4, 9, [0, 20], [0, -90], 0.66)
    film.hero("曹操", 0.9, 9, [-480, -170], [-195, -170], 0.72)
    film.hero("孙权", 1.9, 9, [480, -170], [195, -170], 0.72)
    film.narrate(3.2, 5.8, "九鼎无主，天下英雄谁能问之？")
    film.actor([(3.4, {"opacity": 0}), (4.2, {"opacity": 255}), (9, {"rotation": 120})], image="ui_rays.png", y=170,
               tint="pale_gold", additive=True, scale=1.2)
    film.enter(3.4, 9, {"y": 60, "scale": 0.3}, {"y": 170, "scale": 1}, "back", image="movie_tripod.png")
    film.headline(5.4, 9, "movie_title_3.png", 330)
    film.narrate(5.8, 9, "主公，属于您的传奇，就此开篇！")


def declare(out):
    for number, scene in ((1, burning_capital), (2, hulao_pass), (4, divided_land)):
        out.picture(f"images/movie_{number}.png", scene())
    for number, words in enumerate(("汉室倾颓", "三英战吕布", "问鼎天下"), 1):
        out.picture(f"movie_title_{number}.png", title(words, 84))
    out.picture("movie_tripod.png", canvas(220, 220, cauldron(110, 206, 1.55)))
    out.picture("movie_veil.png", canvas(16, 16, rect(0, 0, 16, 16, WHITE)))
    bars = [[rect(0, top, 640, height, "#0c0808"), rect(0, edge, 640, 2, BRONZE)]
            for top, height, edge in ((0, 84, 84), (824, 136, 822))]
    out.picture("images/movie_bars.png", canvas(640, 960, bars))

    film = Film()
    film.bones.append({"name": "bars", "image": "images/movie_bars.png", "z": 5})
    before_the_battle(film)
    after_the_battle(film)
    out.json("ani/opening_movie.json", {"bones": film.bones, "movements": film.movements})
