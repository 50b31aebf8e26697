"""The jointed figure that every two-legged actor is dressed on, and the features of a face."""

from dataclasses import dataclass
from math import pi

import numpy as np

from .motion import Manner
from .rig import SIDES, Joint, gloss, glow, on_sphere

INK = "2A1E24"
CHIN_UP = 13  # degrees; lets a camera above the ground see the face


@dataclass
class Body:
    chest: Joint  # at the hips, leaning with the torso
    head: Joint  # scaled so that the skull is the unit sphere
    right: Joint
    left: Joint


def bent(start, end, length, toward):
    """The three points of a limb of a given length, whose middle gives way in the direction `toward`."""
    start, end = np.array(start, float), np.array(end, float)
    slack = np.sqrt(max(0.0, length**2 - np.sum((end - start) ** 2))) / 2
    return [start, (start + end) / 2 + slack * np.array(toward) / np.linalg.norm(toward), end]


@dataclass(frozen=True)
class Figure:
    manner: Manner
    skin: object
    shirt: object
    trousers: object
    boots: object
    sleeves: object = None
    gloves: object = None
    leg: float = 0.46
    leg_girth: float = 0.095
    torso: float = 0.52
    width: float = 0.24
    arm: float = 0.46
    arm_girth: float = 0.075
    skull: float = 0.31
    stoop: float = 0  # how far the head juts forward
    second_grip: float = None  # where along the right hand's tool the left hand holds it

    def pose(self, root, moment):
        pose = self.manner.pose(moment)
        root = root.at((0, 0.5 * moment.jump, 0))
        hips = np.array((0, self.leg * (1 + pose.rise), self.leg * pose.lunge))
        for side, lag in zip(SIDES, (0, pi)):
            self._leg(root, hips, side, side * pose.step, 0.42 * moment.lift(lag) + 0.35 * moment.jump)

        chest = root.at(hips, pitch=pose.lean, roll=pose.roll).at(yaw=pose.twist)
        chest.ball((0, 0.03, 0), (self.width * 0.92, self.torso * 0.3, self.width * 0.78), self.trousers)
        chest.ball((0, self.torso * 0.52, 0), (self.width, self.torso * 0.54, self.width * 0.82), self.shirt)
        chest.mark("target", (0, self.torso * 0.5, 0))

        neck = chest.at((0, self.torso, self.stoop), yaw=-0.7 * pose.twist, pitch=-0.6 * pose.lean - CHIN_UP)
        head = neck.at((0, self.skull * 0.8, 0.03), scale=self.skull)
        right = self._arm(chest, 1, pose.right)
        right.mark("shoot")
        grip = None if self.second_grip is None else chest.local(right.world((0, self.second_grip, 0)))
        return Body(chest, head, right, self._arm(chest, -1, pose.left, grip))

    def belt(self, body, paint, buckle):
        waist = body.chest.at((0, self.torso * 0.2, 0), scale=(1, 1.3, 0.85))
        waist.ring((0, 0, 0), self.width * 0.84, self.width * 0.15, paint)
        waist.ball((0, 0, self.width * 0.97), np.array((0.26, 0.17, 0.12)) * self.width, buckle)

    def _leg(self, root, hips, side, step, lift):
        girth, spread = self.leg_girth, side * self.width * 0.5
        ankle = np.array((spread * 1.12, girth + lift * self.leg, step * self.leg))
        hip, knee, _ = bent(hips + (spread, 0, 0), ankle, self.leg - girth * 0.8, (0, 0.3, 1))
        root.limb([hip, knee], girth * 1.2, girth, self.trousers)
        root.limb([knee, ankle], girth * 0.92, girth * 0.88, self.boots)
        foot = root.at(ankle, pitch=-30 * step + 40 * lift, yaw=side * 10)
        foot.ball((0, -girth * 0.25, girth * 0.55), np.array((1.05, 0.8, 1.65)) * girth, self.boots)

    def _arm(self, chest, side, hand, grip=None):
        shoulder = np.array((side * self.width * 0.95, self.torso * 0.78, 0))
        wrist = shoulder + self.arm * np.array((side * hand[0], hand[1], hand[2])) if grip is None else grip
        _, elbow, _ = bent(shoulder, wrist, self.arm, (side * 0.7, -0.4, -0.6))
        girth = self.arm_girth
        chest.limb([shoulder, elbow], girth * 1.3, girth * 1.05, self.sleeves or self.skin)
        chest.limb([elbow, wrist], girth * 0.95, girth * 0.9, self.skin)
        chest.ball(wrist, girth * 1.3, self.gloves or self.skin)
        return chest.at(wrist, pitch=hand[3])


def eyes(head, iris, size=0.21, apart=24, rise=2):
    for half, side in zip(head.mirrored(), SIDES):
        eye = half.at(on_sphere(apart, rise, 0.95), yaw=apart * 0.85, pitch=-rise, scale=size)
        eye.ball((0, 0, 0), (1, 1.15, 0.45), gloss("FFFFFF"))
        eye.ball((-0.1, 0, 0.24), (0.7, 0.86, 0.3), iris)
        eye.ball((-0.1, 0, 0.38), (0.42, 0.55, 0.22), INK)
        eye.ball((side * 0.2 - 0.1, 0.36, 0.52), 0.17, glow("FFFFFF"))


def brows(head, paint, frown=0, thickness=0.06, rise=22):
    for half in head.mirrored():
        path = on_sphere(11, rise - frown), on_sphere(25, rise + 5, 1.05), on_sphere(39, rise - 2 + frown / 2)
        half.curve(*path, thickness, thickness * 0.7, paint)


def mouth(head, smile=9, width=17, rise=-27, paint="7A2E2A"):
    path = on_sphere(-width, rise), on_sphere(0, rise - smile, 1.04), on_sphere(width, rise)
    head.curve(*path, 0.035, 0.035, paint)


def human_head(head, skin, iris, nose=0.14):
    head.ball((0, 0, 0), 1, skin)
    head.ball(on_sphere(0, -12, 0.99), (nose, nose * 0.85, nose), skin)
    eyes(head, iris)
    for half in head.mirrored():
        half.ball((0.98, -0.08, 0), (0.14, 0.23, 0.17), skin)


def hair_cap(head, paint):
    head.ball((0, 0.17, -0.2), (1.05, 0.98, 1.0), paint)
