// The scrolling box of a streamed operation's output: lines cut as progressLines says, always
// scrolled to the newest line. The fit-height variant grows with its content.
import Box from '@mui/material/Box';
import { useLayoutEffect, useMemo, useRef } from 'react';
import type { RootState } from '../../core/store/appThunk';
import { useAppSelector } from '../../core/store/hooks';
import { progressLines } from './progressLines';

export interface ProgressBoxProps {
  /** Reads the output field this box shows. */
  selector: (state: RootState) => string | undefined;
  fitHeight?: boolean;
  id?: string;
}

export function ProgressOutput({ output, fitHeight = false, id = 'ContentEventMessage' }: { output: string | undefined; fitHeight?: boolean; id?: string }) {
  const lines = useMemo(() => progressLines(output), [output]);
  const boxRef = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const box = boxRef.current;
    if (box) box.scrollTop = box.scrollHeight;
  }, [output]);
  return (
    <Box
      id={id}
      ref={boxRef}
      sx={{
        border: 1,
        borderColor: 'divider',
        borderRadius: 1,
        p: 1,
        overflowY: 'auto',
        fontFamily: 'monospace',
        fontSize: 14,
        wordBreak: 'break-all',
        whiteSpace: 'pre-wrap',
        ...(fitHeight
          ? {}
          : { height: { xs: 'max(200px, calc(100vh - 360px))', md: 'max(200px, calc(100vh - 460px))' } }),
      }}
    >
      {lines.map((line, index) =>
        line.hidden ? (
          <div key={index} style={{ height: 0, overflow: 'hidden' }} />
        ) : (
          <div key={index} className="progressLine" style={{ minHeight: '1.4em', lineHeight: '1.4em' }}>{line.text}</div>
        ))}
    </Box>
  );
}

export function ProgressBox({ selector, fitHeight, id }: ProgressBoxProps) {
  const output = useAppSelector(selector);
  return <ProgressOutput output={output} fitHeight={fitHeight} id={id} />;
}
