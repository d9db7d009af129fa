"""What the AT-SPI checks share: a check that records its failure, and the walk of an accessible tree."""

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)
