# The two set-up commands of the README are `make demo` and `make test`; both build first.
BUILD := build
.PHONY: all setup web build test demo bench clean

all: build

setup:
	@scripts/setup.sh

# The console files: Vite builds console/ into web/, which the server embeds.
web: setup
	@cd console && npm run --silent build
	@scripts/report-bundle.sh web

build: web
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
	@cmake --build $(BUILD)

test: build
	@scripts/test.sh $(BUILD)

demo: build
	@scripts/demo.sh $(BUILD)

bench: build
	@scripts/setup.sh bench
	@set -e; for b in bench/*/run; do echo "== $$b"; $$b $(BUILD); done

clean:
	rm -rf $(BUILD) web
