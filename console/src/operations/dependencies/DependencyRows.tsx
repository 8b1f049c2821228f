// The chosen parent and child, as the confirm and result states show them.
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { FormRow } from '../actions';

export function DependencyRows({ parent, child }: { parent: string; child: string }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
      <FormRow labelKey="ParentResource"><Typography id="dependencyParent" sx={{ pt: 0.5 }}>{parent}</Typography></FormRow>
      <FormRow labelKey="ChildResource"><Typography id="dependencyChild" sx={{ pt: 0.5 }}>{child}</Typography></FormRow>
    </Box>
  );
}
