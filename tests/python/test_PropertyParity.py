# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""Every property, as its description gives it, behaves in Python as in the
other faces (tests/test_PropertyParity.cpp): it is there under its name, an
accepted value reads back, a refused value raises and changes nothing, and a
value the display ignores is ignored.

QUORVEL_PROPERTY_DESCRIPTIONS names the descriptions as JSON, which the build
makes from the descriptions the library is built with. The samples follow the
rules of tests/PropertySamples.h.
"""

import json
import math
import os

import pytest

from PyQt6.QtWidgets import QApplication

import Quorvel

with open(os.environ["QUORVEL_PROPERTY_DESCRIPTIONS"]) as descriptions:
    PROPERTIES = json.load(descriptions)

INT_MAX = 2**31 - 1
INT64_MAX = 2**63 - 1
REFUSALS = (ValueError, OverflowError)


def samples(p, current):
    """What the test writes: (accepted, refused, ignored, limited), None where
    the property has no such value."""
    kind, least, most, beyond = p["kind"], p["least"], p["most"], p["beyond"]
    refused = ignored = limited = None
    if kind == "Boolean":
        accepted = not current
    elif kind in ("Integer", "Int64"):
        if beyond == "Stored":
            return (8 if current == 7 else 7), None, None, None
        accepted = least + 2 if current == least + 1 else least + 1
        if kind == "Int64":
            accepted = 43 if current == 42 else 42
        type_most = INT64_MAX if kind == "Int64" else INT_MAX
        if beyond == "Refused":
            refused = most + 1 if most < type_most else least - 1
        elif beyond == "Ignored":
            ignored = most + 1
        elif beyond == "Capped":
            refused, limited = least - 1, most + 1
        elif beyond == "Folded":
            limited = most + 10
    elif kind == "Double":
        accepted = 3.25
        refused = math.inf if beyond == "Refused" else None
    elif kind == "Text":
        accepted = "A1-B"
    elif kind == "Color":
        accepted = 0x00123456
        refused = Quorvel.clNone if beyond == "Refused" else None
    else:
        # Python's enumerations hold only their members: no value beyond
        # them can be written.
        members = list(getattr(Quorvel, p["enumeration"]))
        accepted = members[0] if current == members[-1] else members[-1]
    return accepted, refused, ignored, limited


@pytest.fixture(scope="module")
def app():
    return QApplication.instance() or QApplication([])


@pytest.mark.parametrize("p", PROPERTIES, ids=[p["name"] for p in PROPERTIES])
def test_property_behaves_as_in_every_face(app, p):
    display = Quorvel.TQuorvel()
    name = p["name"]
    getter = getattr(display, name)
    assert display.metaObject().indexOfProperty(name) >= 0
    assert hasattr(display, name + "Changed") == p["notifies"]
    assert hasattr(display, "Set" + name) == p["writable"]
    if not p["writable"]:
        return
    setter = getattr(display, "Set" + name)
    # help() gives the signature, then the C++ reference's words.
    for method in (getter, setter):
        words = method.__doc__.split("\n", 1)
        assert words[0].startswith(method.__name__ + "(self")
        assert words[1].split() == p["doc"].split()
    accepted, refused, ignored, limited = samples(p, getter())
    if p["manualLayout"]:
        # Automatic layout computes the property and ignores writes.
        computed = getter()
        setter(accepted)
        assert getter() == computed
        display.SetAutoLayout(False)

    setter(accepted)
    assert getter() == accepted

    if refused is not None:
        with pytest.raises(REFUSALS):
            setter(refused)
        assert getter() == accepted
    if ignored is not None:
        setter(ignored)
        assert getter() == accepted
    if limited is not None:
        setter(limited)
        assert p["least"] <= getter() <= p["most"] and getter() != limited
