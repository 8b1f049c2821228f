// The grid's rows, built at most once per animation frame and in slices of a few milliseconds.
// On a large cluster one build takes longer than a frame, and while the servers' answers arrive
// one after another a build per answer would make one long task per answer. Instead a change
// starts a build at the next frame; answers that arrive while it runs wait for it to end, and the
// next build takes all of them at once.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { ServerRecord, StatusRecord } from '../../core/api/types';
import { resourceTreeSteps } from './model/resourceRows';
import type { GlobalResourceRow } from './model/types';

/** The longest a slice of a build runs before it lets the page draw and take input. */
export const SLICE_MS = 16;

interface Inputs {
  columns: ServerRecord[];
  allStatus: Record<string, StatusRecord>;
  solo: boolean;
}

type Steps = Generator<void, GlobalResourceRow[], void>;

interface Built {
  /** What the rows were built from; undefined before the first build ends. */
  inputs?: Inputs;
  rows: GlobalResourceRow[];
}

const stepsOf = ({ columns, allStatus, solo }: Inputs): Steps => resourceTreeSteps(columns, allStatus, solo);

/** Runs steps for about `budget` ms; the rows when the build ended. */
export function runFor(steps: Steps, budget: number, now: () => number = () => performance.now()): GlobalResourceRow[] | undefined {
  const end = now() + budget;
  for (;;) {
    const step = steps.next();
    if (step.done) return step.value;
    if (now() >= end) return undefined;
  }
}

const nextFrame = (run: () => void): (() => void) => {
  if (typeof requestAnimationFrame === 'function') {
    const frame = requestAnimationFrame(run);
    return () => cancelAnimationFrame(frame);
  }
  const timer = setTimeout(run, 0);
  return () => clearTimeout(timer);
};

const nextTask = (run: () => void): (() => void) => {
  const timer = setTimeout(run, 0);
  return () => clearTimeout(timer);
};

export function useFrameRows(columns: ServerRecord[], allStatus: Record<string, StatusRecord>, solo: boolean): GlobalResourceRow[] {
  const inputs = useMemo<Inputs>(() => ({ columns, allStatus, solo }), [columns, allStatus, solo]);
  const latest = useRef(inputs);
  latest.current = inputs;
  // The build under way, kept across renders: a newer picture does not restart it.
  const running = useRef<{ inputs: Inputs; steps: Steps }>();
  // The first draw builds at once when one slice is enough (a small cluster shows its rows at once).
  const [built, setBuilt] = useState<Built>(() => {
    const steps = stepsOf(inputs);
    const rows = runFor(steps, SLICE_MS);
    if (rows) return { inputs, rows };
    running.current = { inputs, steps };
    return { rows: [] };
  });

  useEffect(() => {
    if (built.inputs === inputs) return undefined;
    let cancel: () => void;
    const slice = () => {
      const job = running.current ?? { inputs: latest.current, steps: stepsOf(latest.current) };
      running.current = job;
      const rows = runFor(job.steps, SLICE_MS);
      if (!rows) {
        cancel = nextTask(slice);
        return;
      }
      running.current = undefined;
      setBuilt({ inputs: job.inputs, rows });
    };
    cancel = nextFrame(slice);
    return () => cancel();
  }, [inputs, built]);

  return built.rows;
}
