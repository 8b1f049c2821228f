// A link that only shows while focused, first in the page's tab order: it skips the navigation
// and the page header and puts the focus into the grid.
import Box from '@mui/material/Box';
import { useEffect, useState } from 'react';
import { createPortal } from 'react-dom';
import { Message } from '../../../core/i18n/Message';

export function SkipToGridLink({ onSkip }: { onSkip: () => void }) {
  // Its own element at the very start of the page, ahead of the frame's navigation.
  const [host, setHost] = useState<HTMLElement>();
  useEffect(() => {
    const element = document.createElement('div');
    document.body.prepend(element);
    setHost(element);
    return () => element.remove();
  }, []);
  if (!host) return null;
  return createPortal(
    <Box
      component="button"
      id="skipToResourceGrid"
      type="button"
      onClick={onSkip}
      sx={{
        typography: 'body2', color: 'primary.main', textDecoration: 'underline', cursor: 'pointer', border: 0, background: 'none',
        position: 'absolute', width: '1px', height: '1px', margin: '-1px', overflow: 'hidden', clip: 'rect(0 0 0 0)', whiteSpace: 'nowrap',
        '&:focus': {
          clip: 'auto', clipPath: 'none', width: 'auto', height: 'auto', margin: 0, overflow: 'visible', whiteSpace: 'normal',
          position: 'fixed', top: 8, left: 8, zIndex: (theme) => theme.zIndex.tooltip + 1,
          px: 2, py: 1, bgcolor: 'background.paper', boxShadow: 3, borderRadius: 1,
        },
      }}
    >
      <Message id="SkipToResourceGrid" />
    </Box>,
    host,
  );
}
