// "Relations": the hierarchy's root resources and the resource's parents and children.
import Box from '@mui/material/Box';
import Chip from '@mui/material/Chip';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import { Message } from '../../../core/i18n/Message';
import { InfoMark } from '../../server/InfoMark';
import { PropertyCard } from './PropertyCard';

export interface RelationsCardProps {
  roots: string[];
  parents: string[];
  children: string[];
}

function TagList({ id, tags }: { id: string; tags: string[] }) {
  return (
    <Box component="ul" id={id} sx={{ display: 'flex', flexWrap: 'wrap', gap: 0.5, listStyle: 'none', m: 0, p: 0 }}>
      {tags.map((tag) => (
        <li key={tag}><Chip className="relationTag" data-tag={tag} label={tag} size="small" variant="outlined" /></li>
      ))}
    </Box>
  );
}

export function RelationsCard({ roots, parents, children }: RelationsCardProps) {
  const rows = [
    { id: 'rootResources', label: 'RootResources', info: 'RootResourcesInfo', tags: roots },
    { id: 'parentResources', label: 'ParentResources', info: 'ParentInfo', tags: parents },
    { id: 'childResources', label: 'ChildResources', info: 'ChildInfo', tags: children },
  ];
  return (
    <PropertyCard id="relationsCard" titleKey="Relations">
      <Table size="small">
        <TableBody>
          {rows.map((row) => (
            <TableRow key={row.id}>
              <TableCell component="th" scope="row" sx={{ width: '40%' }}>
                <Message id={row.label} elementId={`label-${row.id}`} />
                <InfoMark textKey={row.info} />
              </TableCell>
              <TableCell><TagList id={row.id} tags={row.tags} /></TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </PropertyCard>
  );
}
